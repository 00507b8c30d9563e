#pragma once
#include <cstddef>
#include <cstdint>

// The fuzzed entry points, shared by the libFuzzer programs and the corpus replay test.
// Each aborts on a broken invariant; a crash is a finding.
namespace FuzzTargets {

// Once per process: a Qt application object, a scratch config folder, quiet logging.
void initialise();

// A quote line over both transports; a kept line then drives a position and the account fold.
int quoteLine(const uint8_t* data, size_t size);
// Bytes of the TCP quote feed, cut into reads by the input itself: the frame reassembler gives the
// same frames for any cut, and every quote line it completes reads whole or not at all.
int quoteFrames(const uint8_t* data, size_t size);
// A JSON document given to objWithDict of every record, then to their arithmetic and texts.
int modelDict(const uint8_t* data, size_t size);

} // namespace FuzzTargets
