// An output file written under a temporary name beside it and renamed at
// the end, so that a failed or interrupted run leaves nothing half-written.
#pragma once

#include <string>

// Makes the temporary file beside path (path.XXXXXX) with the permissions
// a new file would get, not mkstemp's; sets ideiglenes to its name and
// returns its descriptor. Returns -1 with hiba set when path exists and
// force is not given, or the file cannot be made.
int ideiglenes_fajl(const std::string& path, bool force, std::string& ideiglenes,
                    std::string& hiba);
