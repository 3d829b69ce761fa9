#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/class_registry.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/documents.h"

namespace Engine {

class Field;

/// Loads assets and templates at once by path, one object a path. Paths start at data/resources/ and have no ending.
/// A file needs no "type" when it is a template or of just the class asked for.
class Resources {
public:
    static constexpr auto kFolder = "resources/";

    /// Makes an asset of a file that is no JSON, from its path in the data folder and its content.
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& file, std::string content)>;

    explicit Resources(std::string dataFolder);
    ~Resources();

    static Resources& Current();

    DataFolder& Files() { return m_files; }
    ClassRegistry& Classes() { return m_classes; }
    Engine::Documents& Documents() { return m_documents; }

    /// `ending` has its dot: ".svg".
    void AddLoader(std::string ending, Loader loader);

    /// Null when there is no such resource or it is no `T`. A broken file still throws.
    template <class T>
    std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadFile(kFolder + std::string(path), ClassRegistry::MakerOf<T>()));
    }

    /// As `TryLoad`, but a file not loaded yet is read without being kept: for a tree that is copied now and then held only
    /// by its copies (a window), so that it goes when they go. The next read reads the file again.
    template <class T>
    std::shared_ptr<T> TryRead(std::string_view path) {
        return std::dynamic_pointer_cast<T>(ReadFile(kFolder + std::string(path), ClassRegistry::MakerOf<T>()));
    }

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        auto asset = TryLoad<T>(path);
        if (!asset) FailMissing(path, typeid(T));
        return asset;
    }

    /// Every `T` in a folder and below it, in name order.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : List(folder)) {
            if (auto asset = TryLoad<T>(path)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    /// The resource paths in a folder and below it, in name order.
    std::vector<std::string> List(std::string_view folder) const;

    /// Loads from anywhere in the data folder ("scenes/Hangar"); null when there is no such file.
    std::shared_ptr<Asset> LoadFile(const std::string& path, ClassRegistry::Maker fallback = nullptr);
    /// As `LoadFile`, but what it reads is not kept.
    std::shared_ptr<Asset> ReadFile(const std::string& path, ClassRegistry::Maker fallback = nullptr);

    /// An asset that is written out inside another file.
    std::shared_ptr<Asset> ReadInPlace(const Field& field, ClassRegistry::Maker fallback);

    /// Lets go of everything loaded.
    void Clear() { m_loaded.clear(); }

private:
    [[noreturn]] static void FailMissing(std::string_view path, const std::type_info& type);
    std::shared_ptr<Asset> LoadDocument(const std::string& path, ClassRegistry::Maker fallback, bool keep = true);
    std::shared_ptr<Asset> Create(const Field& field, ClassRegistry::Maker fallback) const;

    DataFolder m_files;
    ClassRegistry m_classes;
    Engine::Documents m_documents{m_files};
    std::vector<std::pair<std::string, Loader>> m_loaders;
    std::unordered_map<std::string, std::shared_ptr<Asset>> m_loaded;
};

}  // namespace Engine
