#pragma once

#include <filesystem>
#include <string>

#include "runtime/core/node.h"

namespace varnel::bake {

/// Speaks a text into a WAV file.
void Speak(const std::string& text, const std::filesystem::path& file);

/// Mixes the tones of an entry of `effects.yaml` into a WAV file.
void MakeEffect(const Node& tones, const std::filesystem::path& file);

}  // namespace varnel::bake
