/*
 * Implements Rijndael with byte-wise GF(2^8) arithmetic and S-boxes computed at compile time. The
 * constructor expands the key into one flat array of round keys, which encryption reads from the
 * front and decryption from the back. Both CBC functions build a cipher for the call, check it,
 * then chain it over the message. Invalid sizes leave the round count at 0; the block functions
 * then return without writing `out`, and the CBC functions return no value.
 */
#include "platform/crypto/Rijndael.h"

#include <algorithm>
#include <cstring>

namespace platform::crypto {
namespace {

// Multiplies by x in GF(2^8): when the shift drops the top bit, XOR with 0x1b reduces the result,
// so 0x80 gives 0x1b and 0x40 gives 0x80.
constexpr uint8_t XTime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// XORs together a·x^i for each set bit i of b, so Mul(a, 3) is a ^ XTime(a).
constexpr uint8_t Mul(uint8_t a, uint8_t b) {
    uint8_t r = 0;
    while (b) {
        if (b & 1) r ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return r;
}

// x^254, the multiplicative inverse of x in GF(2^8) (0 for 0); square-and-multiply keeps constant evaluation short.
constexpr uint8_t Inverse(uint8_t x) {
    uint8_t result = 1;
    uint8_t square = x;
    // 254 has every bit set but the lowest, so the product is x^2 · x^4 · … · x^128, whose
    // exponents add up to 254.
    for (int e = 254; e > 0; e >>= 1) {
        if (e & 1) result = Mul(result, square);
        square = Mul(square, square);
    }
    return result;
}

struct Boxes {
    std::array<uint8_t, 256> s{};
    std::array<uint8_t, 256> inv{};
};

// The S-box: multiplicative inverse in GF(2^8) followed by the affine map.
constexpr Boxes MakeBoxes() {
    Boxes b;
    for (int x = 0; x < 256; ++x) {
        uint8_t v = Inverse(static_cast<uint8_t>(x));
        uint8_t r = 0x63;
        // XORs v and its four left rotations onto 0x63: input 0 gives 0x63, and input 1 gives 0x63
        // ^ 0x1f = 0x7c.
        for (int k = 0; k < 5; ++k) {
            r ^= v;
            v = static_cast<uint8_t>((v << 1) | (v >> 7));
        }
        b.s[x] = r;
    }
    for (int x = 0; x < 256; ++x) b.inv[b.s[x]] = static_cast<uint8_t>(x);
    return b;
}

constexpr Boxes kBoxes = MakeBoxes();

// Left shift of row r for each block size (4, 6 and 8 columns).
constexpr size_t Shift(size_t nb, size_t row) {
    if (row == 0) return 0;
    if (nb == 8) return row == 1 ? 1 : row == 2 ? 3 : 4;
    return row;
}

uint32_t SubWord(uint32_t w) {
    return uint32_t{kBoxes.s[w & 0xff]} | uint32_t{kBoxes.s[(w >> 8) & 0xff]} << 8 |
           uint32_t{kBoxes.s[(w >> 16) & 0xff]} << 16 | uint32_t{kBoxes.s[w >> 24]} << 24;
}
uint32_t RotWord(uint32_t w) { return (w >> 8) | (w << 24); }  // first byte moves to the end

using State = std::array<uint8_t, 32>;  // byte (row r, column c) at r + 4c

void AddRoundKey(State& st, const uint32_t* keys, size_t nb) {
    for (size_t c = 0; c < nb; ++c) {
        for (size_t r = 0; r < 4; ++r) st[r + 4 * c] ^= static_cast<uint8_t>(keys[c] >> (8 * r));
    }
}

// Reads from a copy, since bytes of a row would otherwise be overwritten before use. In row 1, the
// forward shift moves column 1 to column 0 and the inverse moves it back.
void ShiftRows(State& st, size_t nb, bool inverse) {
    State copy = st;
    for (size_t r = 1; r < 4; ++r) {
        const size_t s = Shift(nb, r);
        for (size_t c = 0; c < nb; ++c) {
            if (inverse) st[r + 4 * ((c + s) % nb)] = copy[r + 4 * c];
            else st[r + 4 * c] = copy[r + 4 * ((c + s) % nb)];
        }
    }
}

void MixColumns(State& st, size_t nb) {
    for (size_t c = 0; c < nb; ++c) {
        uint8_t* a = &st[4 * c];
        const uint8_t a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
        a[0] = static_cast<uint8_t>(Mul(a0, 2) ^ Mul(a1, 3) ^ a2 ^ a3);
        a[1] = static_cast<uint8_t>(a0 ^ Mul(a1, 2) ^ Mul(a2, 3) ^ a3);
        a[2] = static_cast<uint8_t>(a0 ^ a1 ^ Mul(a2, 2) ^ Mul(a3, 3));
        a[3] = static_cast<uint8_t>(Mul(a0, 3) ^ a1 ^ a2 ^ Mul(a3, 2));
    }
}

void InvMixColumns(State& st, size_t nb) {
    for (size_t c = 0; c < nb; ++c) {
        uint8_t* a = &st[4 * c];
        const uint8_t a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
        a[0] = static_cast<uint8_t>(Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9));
        a[1] = static_cast<uint8_t>(Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13));
        a[2] = static_cast<uint8_t>(Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11));
        a[3] = static_cast<uint8_t>(Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14));
    }
}

}  // namespace

Rijndael::Rijndael(const uint8_t* key, size_t keySize, size_t blockSize) {
    if (!ValidSize(keySize) || !ValidSize(blockSize)) return;
    nb = blockSize / 4;
    const size_t nk = keySize / 4;
    // The larger of key and block decides: 16 and 16 bytes give 10 rounds, 16 and 32 give 14. The
    // most words needed are 8 * 15 = 120, exactly the size of roundKeys.
    rounds = static_cast<int>(std::max(nk, nb)) + 6;
    const size_t total = nb * static_cast<size_t>(rounds + 1);
    for (size_t i = 0; i < nk; ++i) {
        roundKeys[i] = uint32_t{key[4 * i]} | uint32_t{key[4 * i + 1]} << 8 | uint32_t{key[4 * i + 2]} << 16 |
                       uint32_t{key[4 * i + 3]} << 24;
    }
    uint8_t rcon = 1;
    for (size_t i = nk; i < total; ++i) {
        uint32_t t = roundKeys[i - 1];
        if (i % nk == 0) {
            t = SubWord(RotWord(t)) ^ rcon;
            rcon = XTime(rcon);
        } else if (nk > 6 && i % nk == 4) {
            // Only 32-byte keys (nk 8) get this extra substitution, at words 12, 20, 28 and so on.
            t = SubWord(t);
        }
        roundKeys[i] = roundKeys[i - nk] ^ t;
    }
}

void Rijndael::EncryptBlock(const uint8_t* in, uint8_t* out) const {
    if (!Valid()) return;
    State st{};
    std::memcpy(st.data(), in, BlockSize());
    AddRoundKey(st, &roundKeys[0], nb);
    for (int round = 1; round <= rounds; ++round) {
        for (size_t i = 0; i < BlockSize(); ++i) st[i] = kBoxes.s[st[i]];
        ShiftRows(st, nb, false);
        // The last round skips the column mix, and DecryptBlock relies on that by skipping it in
        // its first pass.
        if (round != rounds) MixColumns(st, nb);
        AddRoundKey(st, &roundKeys[nb * static_cast<size_t>(round)], nb);
    }
    std::memcpy(out, st.data(), BlockSize());
}

void Rijndael::DecryptBlock(const uint8_t* in, uint8_t* out) const {
    if (!Valid()) return;
    State st{};
    std::memcpy(st.data(), in, BlockSize());
    for (int round = rounds; round >= 1; --round) {
        AddRoundKey(st, &roundKeys[nb * static_cast<size_t>(round)], nb);
        if (round != rounds) InvMixColumns(st, nb);
        ShiftRows(st, nb, true);
        for (size_t i = 0; i < BlockSize(); ++i) st[i] = kBoxes.inv[st[i]];
    }
    AddRoundKey(st, &roundKeys[0], nb);
    std::memcpy(out, st.data(), BlockSize());
}

std::optional<Bytes> Rijndael::CbcEncrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size,
                                          Padding padding) {
    const Rijndael cipher(key.data(), key.size(), iv.size());
    if (!cipher.Valid()) return std::nullopt;
    const size_t bs = cipher.BlockSize();
    Bytes out(data, data + size);
    if (padding == Padding::Pkcs7) {
        // Always 1 to bs bytes: with 16-byte blocks, size 20 gets 12 and size 32 gets a whole
        // block of 16.
        const size_t pad = bs - size % bs;
        out.insert(out.end(), pad, static_cast<uint8_t>(pad));
    } else {
        out.resize((size + bs - 1) / bs * bs, 0);
    }
    // Points at the IV first, then into `out` at the block just encrypted, so `out` must not be
    // resized inside the loop.
    const uint8_t* previous = iv.data();
    for (size_t at = 0; at < out.size(); at += bs) {
        for (size_t i = 0; i < bs; ++i) out[at + i] ^= previous[i];
        cipher.EncryptBlock(&out[at], &out[at]);
        previous = &out[at];
    }
    return out;
}

std::optional<Bytes> Rijndael::CbcDecrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size,
                                          Padding padding) {
    const Rijndael cipher(key.data(), key.size(), iv.size());
    if (!cipher.Valid()) return std::nullopt;
    const size_t bs = cipher.BlockSize();
    // PKCS7 output holds at least one block, and the check below reads the last byte, so empty
    // input is refused.
    if (size % bs != 0 || (padding == Padding::Pkcs7 && size == 0)) return std::nullopt;
    Bytes out(size);
    const uint8_t* previous = iv.data();
    for (size_t at = 0; at < size; at += bs) {
        cipher.DecryptBlock(data + at, &out[at]);
        for (size_t i = 0; i < bs; ++i) out[at + i] ^= previous[i];
        // Chaining uses the cipher text in `data`, not the plain text just written to `out`.
        previous = data + at;
    }
    if (padding == Padding::Pkcs7) {
        const uint8_t pad = out.back();
        // Bounds the count before the subtraction below, which could wrap for a pad larger than
        // the message.
        if (pad == 0 || pad > bs) return std::nullopt;
        for (size_t i = out.size() - pad; i < out.size(); ++i) {
            if (out[i] != pad) return std::nullopt;
        }
        out.resize(out.size() - pad);
    }
    return out;
}

}  // namespace platform::crypto
