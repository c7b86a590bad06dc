#pragma once
// KeyStoreManager: per-piece outfit flags in the key-value store, under the piece's id (slot name, "_", theme
// name: "HEAD_DRAGONBALL"). 1 = owned, 0 = default, absent reads as -1. Every write is flushed.

#include "utility/core/SceneSingleton.h"

#include <span>
#include <string>
#include <string_view>

class KeyStoreManager : public PlovanLibrary::Core::SceneSingleton<KeyStoreManager> {
public:
    /// Marks the three DRAGONBALL pieces owned (PANT, SHIRT, HEAD, in that order), every time the scene loads.
    void Start() override;

    /// Stores 1 (owned) under `id` and flushes.
    void SetClothById(std::string_view id);
    /// The stored flag of `id`; -1 when absent.
    int GetClothById(std::string_view id) const;
    /// Stores 0 (default) under `id` and flushes.
    void SetClothByIdDefault(std::string_view id);
    /// For each piece id of the outfit catalogue, in catalogue order: stores 0 and flushes when it has no key yet.
    /// The lab passes the ids of its display character's pieces.
    void InitAllClothesDefault(std::span<const std::string> idCloths);
};
