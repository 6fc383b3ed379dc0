// A menu picture is a library of its own (see CMakeLists.txt): its PNGs live in the library's resources,
// and this file, which defines nothing, is only the source a library must have.
