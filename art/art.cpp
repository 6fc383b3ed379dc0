// The suite's glyphs live in this library's resources; the menu pictures in libraries of their own.
namespace qv {
int artLinked() { return 1; }
}  // namespace qv
