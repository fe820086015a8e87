// A CSV file read a piece at a time (discover/csv.h's reader in pieces), so
// that its bytes are never held whole beside the table they become: the
// peak stays the table's own size, and the progress line shows how much of
// the file has been read.
#pragma once

#include <string>
#include <vector>

#include "discover/csv.h"
#include "driver/progress.h"

// Reads the CSV file at path into t, encoded as o says, showing the share
// read on h when given (file names the input there). Returns 0, or 1 with
// hiba "PATH: reason" when the file cannot be opened or read, or as
// csv_beolvas words a fault of the text.
int csv_fajl_beolvas(const std::string& path, const olvasas& o, adattabla& t,
                     std::vector<std::string>& atnevezesek, std::string& hiba,
                     haladas* h = nullptr, const std::string& file = "");
