// The application's version: release number, build count and short commit
// id, for example "0.1.0.1237-601b14d".
#pragma once

// Made at configure time in one generated source, so that a new commit
// compiles that file again and nothing else.
const char* corvantisVersionString();
