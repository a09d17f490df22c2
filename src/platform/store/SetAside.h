#pragma once
// A settings file SQLite finds damaged is never deleted: it is renamed, with its WAL
// companions, so that the player (or a bug report) still has it, and a fresh file takes its
// place.

#include <string>

namespace engine {

// Renames the database and its "-wal" and "-shm" files to "<path>.corrupt-<date>-<time>" (with
// "-2", "-3"... when that name is taken); returns the new name of the database, or "" when
// nothing could be moved.
std::string setAside(const std::string& path);

}  // namespace engine
