#pragma once
// IOManager: saves a data asset (any type listing its fields with HERO_SERIALIZED_FIELDS) to a named file under
// <data folder>/Scriptables/ and loads it back over an existing object. A file holds the asset's JSON text as one
// string in the layout of BinaryStringFormat.
//
// A save name is a plain file name: empty names, ".", names with a path separator, ".." or a NUL byte would pick
// another path, so they are refused with an error line and nothing is written, read or deleted. A file that is not
// in the layout, or whose text does not fit the asset, is reported with an error line naming it and the asset is
// left unchanged.

#include "engine/core/Log.h"
#include "game/progress/JsonUtility.h"
#include "utility/core/SceneSingleton.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class IOManager : public PlovanLibrary::Core::SceneSingleton<IOManager> {
public:
    /// The save folder: the persistent data path followed by "/Scriptables".
    static std::filesystem::path SaveFolder();
    /// Whether the save folder exists (`saveName` is not used).
    bool IsSaveDirectory(std::string_view saveName) const;
    /// Creates the save folder when it does not exist (`saveName` is not used).
    void CheckDirectory(std::string_view saveName);

    /// Writes the JSON text of `scriptable` to the file `saveName` in the save folder, replacing it whole: the new
    /// file is written and flushed beside it, then renamed over it. False, with an error line, when the name is
    /// refused, the text cannot be made or the file cannot be written; the previous file is then left as it was.
    template <engine::HasSerializedFields T>
    bool Save(std::string_view saveName, const T& scriptable) {
        if (!AcceptSaveName(saveName)) return false;
        std::string why;
        std::optional<std::string> text = JsonUtility::ToJson(scriptable, &why);
        if (!text) {
            engine::Log::Error("IOManager: cannot save \"{0}\": {1}", saveName, why);
            return false;
        }
        return WriteText(saveName, *text);
    }

    /// Overwrites the fields of `scriptable` present in the file `saveName`. A missing file logs the warning
    /// "Le nom de sauvegarde n'existe pas"; a refused name or a damaged file logs an error. False in those cases,
    /// with `scriptable` unchanged.
    template <engine::HasSerializedFields T>
    bool Load(std::string_view saveName, T& scriptable) {
        if (!AcceptSaveName(saveName)) return false;
        std::optional<std::string> text = ReadText(saveName);
        if (!text) return false;
        std::string why;
        if (!JsonUtility::FromJsonOverwrite(*text, scriptable, &why)) {
            ReportDamaged(saveName, why);
            return false;
        }
        return true;
    }

    /// Deletes the file `saveName`; logs the warning "Le nom de sauvegarde n'existe pas" when there is none.
    /// False when nothing was deleted.
    bool Delete(std::string_view saveName);

private:
    // Logs why a name is refused; true when it names a file inside the save folder.
    static bool AcceptSaveName(std::string_view saveName);
    static std::filesystem::path SavePath(std::string_view saveName);
    bool WriteText(std::string_view saveName, const std::string& text);
    // The text stored in the file, or nullopt after a warning (missing) or an error (unreadable, damaged).
    std::optional<std::string> ReadText(std::string_view saveName);
    static void ReportDamaged(std::string_view saveName, std::string_view why);
};
