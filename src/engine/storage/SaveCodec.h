#pragma once

#include <array>
#include <string>

namespace Torv {

/// Turns JSON text into the content of a save file and back: gzip, Base64, AES-256-GCM, Base64.
/// The encrypted form is a fresh 12-byte nonce, the cipher text and the 16-byte tag.
class SaveCodec {
public:
    static constexpr std::size_t MaxTextSize = 64 << 20;

    /// Derives the key, once, with PBKDF2.
    explicit SaveCodec(std::string_view password);

    /// Throws `DataError` for a text too large to be read back.
    std::string Encode(std::string_view text) const;
    /// Throws `DataError` for damaged content, another password or a text beyond `MaxTextSize`.
    std::string Decode(std::string_view content) const;

private:
    std::array<unsigned char, 32> m_key{};
};

} // namespace Torv
