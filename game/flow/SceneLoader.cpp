/*
 * Awake marks the object persistent before Start loads the scene replacing its own.
 */
#include "game/flow/SceneLoader.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

void SceneLoader::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void SceneLoader::Start() { engine::SceneManager::LoadScene(1); }
