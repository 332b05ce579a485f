// The source of the targets that make the shared precompiled headers
// (zev_precompile in cmake/ZevTargets.cmake): they compile nothing of their own.
int main() { return 0; }
