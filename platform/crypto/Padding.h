#pragma once

namespace platform::crypto {

// How a block cipher fills the last block.
// Pkcs7: n bytes of value n are added (a whole block when the input is already aligned); removed and checked on decrypt.
// Zero: zero bytes fill the last block (none when aligned); decrypt keeps them.
enum class Padding { Pkcs7, Zero };

}  // namespace platform::crypto
