#pragma once
// The JSON picture of a running game: scene, time, every object and the preference store.
#include <string>

namespace platform {

class Engine;

std::string dump_json(Engine& engine);
// Writes the dump; false (and a log line) if the file cannot be written.
bool write_dump(Engine& engine, const std::string& file);

}  // namespace platform
