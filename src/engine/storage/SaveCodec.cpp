/*
 * Packs text into an encrypted save and unpacks it again. Encode runs Compress, ToBase64, Encrypt
 * and ToBase64, and Decode undoes these in reverse, so a change to one step needs the same change
 * in its counterpart. Both use the key that the constructor derives from the password. Each
 * library failure goes through Require and leaves as DataError, while the guards release the zlib
 * and OpenSSL state.
 */
#include "engine/storage/SaveCodec.h"

#include "engine/storage/DataError.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

#define ZLIB_CONST
#include <zlib.h>

namespace Torv {
namespace {

// Changing any of these makes every existing save unreadable.
constexpr std::string_view k_salt = "Torv.SaveStore.1";
constexpr int k_keyIterations = 10000;
// The default nonce length of GCM in OpenSSL, which is why neither direction sets a length.
constexpr int k_nonceSize = 12;
constexpr int k_tagSize = 16;

// Adding 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int k_gzipWindowBits = MAX_WBITS + 16;
constexpr int k_zlibMemoryLevel = 8;

using Key = std::array<unsigned char, 32>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using ZlibGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool condition, const char* problem) {
    if (!condition)
        throw DataError(problem);
}

std::string Compress(std::string_view text) {
    z_stream stream{};
    Require(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, k_gzipWindowBits, k_zlibMemoryLevel,
                         Z_DEFAULT_STRATEGY) == Z_OK,
            "cannot start compressing");
    // Created after the successful start, so deflateEnd runs on an initialised stream, also when a
    // later step throws.
    const ZlibGuard guard(&stream, deflateEnd);

    // deflateBound gives the worst-case size, so a single call with Z_FINISH reaches the end of
    // the stream.
    std::string bytes(deflateBound(&stream, text.size()), '\0');
    stream.next_in = Input(text);
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = Output(bytes);
    stream.avail_out = static_cast<uInt>(bytes.size());
    Require(deflate(&stream, Z_FINISH) == Z_STREAM_END, "cannot compress the save");
    bytes.resize(stream.total_out);
    return bytes;
}

std::string Decompress(std::string_view bytes) {
    z_stream stream{};
    Require(inflateInit2(&stream, k_gzipWindowBits) == Z_OK, "cannot start decompressing");
    const ZlibGuard guard(&stream, inflateEnd);

    stream.next_in = Input(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string text;
    std::string chunk(1 << 16, '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = Output(chunk);
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that stops early makes inflate return Z_BUF_ERROR once it can get no further, so a
        // truncated stream ends here and does not loop forever.
        Require(status == Z_OK || status == Z_STREAM_END, "the compressed data is damaged");
        // Tested for each chunk before it is appended, so a small input that expands enormously is
        // stopped at the limit.
        Require(stream.total_out <= SaveCodec::MaxTextSize, "the save is too large");
        text.append(chunk, 0, chunk.size() - stream.avail_out);
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the terminating zero that EVP_EncodeBlock
    // writes. Five bytes need 9 characters here and are cut to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Output(text), Input(bytes), Size(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size() / 4 * 3, '\0');
    Require(text.size() % 4 == 0 && EVP_DecodeBlock(Output(bytes), Input(text), Size(text)) == Size(bytes),
            "the text is not Base64");
    // EVP_DecodeBlock counts padding as zero bytes: 8 characters with one "=" decode to 6 bytes,
    // of which 5 are real.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Encrypt(std::string_view plain, const Key& key) {
    std::string sealed(k_nonceSize + plain.size() + k_tagSize, '\0');
    unsigned char* nonce = Output(sealed);
    unsigned char* body = nonce + k_nonceSize;
    unsigned char* tag = body + plain.size();

    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    // The order matters: the nonce must be random before it is used, as repeating one under the
    // same key breaks GCM, and the tag exists only after the final step. That step writes no bytes
    // in GCM, so `tag` merely serves as a valid pointer.
    Require(cipher && RAND_bytes(nonce, k_nonceSize) == 1 &&
                EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
                EVP_EncryptUpdate(cipher.get(), body, &length, Input(plain), Size(plain)) == 1 &&
                EVP_EncryptFinal_ex(cipher.get(), tag, &length) == 1 &&
                EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, k_tagSize, tag) == 1,
            "cannot encrypt the save");
    return sealed;
}

std::string Decrypt(std::string sealed, const Key& key) {
    // Without this check the subtraction below would wrap around. Exactly 28 bytes are allowed and
    // hold an empty text.
    Require(Size(sealed) >= k_nonceSize + k_tagSize, "the save is cut short");
    std::string plain(sealed.size() - k_nonceSize - k_tagSize, '\0');
    unsigned char* nonce = Output(sealed);
    unsigned char* body = nonce + k_nonceSize;
    unsigned char* tag = body + plain.size();

    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    // The tag is compared in EVP_DecryptFinal_ex, so it must be set before, and `plain` may not be
    // used until that call succeeds.
    Require(cipher && EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
                EVP_DecryptUpdate(cipher.get(), Output(plain), &length, body, Size(plain)) == 1 &&
                EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, k_tagSize, tag) == 1 &&
                EVP_DecryptFinal_ex(cipher.get(), Output(plain) + length, &length) == 1,
            "the save is damaged or was written with another password");
    return plain;
}

} // namespace

SaveCodec::SaveCodec(std::string_view password) {
    Require(PKCS5_PBKDF2_HMAC(password.data(), Size(password), Input(k_salt), Size(k_salt), k_keyIterations,
                              EVP_sha256(), static_cast<int>(m_key.size()), m_key.data()) == 1,
            "cannot derive the save key");
}

std::string SaveCodec::Encode(std::string_view text) const {
    // The same limit as in Decompress, so what is written can be read back. Base64 applied twice
    // grows data by 16/9: 64 MiB that do not compress become about 114 MiB, below the 128 MiB that
    // ReadFile accepts.
    Require(text.size() <= MaxTextSize, "the save is too large");
    return ToBase64(Encrypt(ToBase64(Compress(text)), m_key));
}

std::string SaveCodec::Decode(std::string_view content) const {
    return Decompress(FromBase64(Decrypt(FromBase64(content), m_key)));
}

} // namespace Torv
