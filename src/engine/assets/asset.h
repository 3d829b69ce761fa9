#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/object.h"

namespace Engine {

class Fields;

/// Something wrong in an authored file. The text names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Authored data, loaded once and shared. Its file is a JSON object of its fields, with "type" naming its class.
class Asset : public virtual Object {
public:
    /// Lists the fields that a file may set.
    virtual void Describe(Fields& fields) {}

    /// Runs once all fields are read.
    virtual void OnLoaded() {}

    /// The file's name without folder and ending; empty for an asset written inside another file.
    const std::string& AssetName() const { return m_assetName; }
    void SetAssetName(std::string name) { m_assetName = std::move(name); }

private:
    std::string m_assetName;
};

}  // namespace Engine
