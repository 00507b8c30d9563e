// libFuzzer program: one JSON document per input, given to every trading record.
#include "../FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTargets::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzTargets::modelDict(data, size); }
