// The suite's pictures and glyphs live in this library's resources.
namespace qv {
int artLinked() { return 1; }
}  // namespace qv
