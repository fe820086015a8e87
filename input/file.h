// Whole-file reading, shared by the reader and the report writer.
#pragma once

#include <string>

// Reads the file at path into content. Returns 0, or 1 with reason set when
// the file cannot be opened or a read fails (a directory fails here too,
// rather than reading as an empty file).
int olvas(const std::string& path, std::string& content, std::string& reason);
