// libFuzzer program: one reply body, also as the enciphered envelope's plain text, and both ciphers.
#include "../FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTargets::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzTargets::replyEnvelope(data, size); }
