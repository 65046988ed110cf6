#pragma once
// A configuration asset that cannot be used: names the file and the key (a dotted path with [index]).

#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string key, const std::string& problem)
        : std::runtime_error(file + (key.empty() ? "" : ": key '" + key + "'") + ": " + problem),
          _file(std::move(file)), _key(std::move(key)) {}

    const std::string& File() const { return _file; }
    const std::string& Key() const { return _key; }

private:
    std::string _file;
    std::string _key;
};

} // namespace engine
