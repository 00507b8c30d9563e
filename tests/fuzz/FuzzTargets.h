#pragma once
#include <cstddef>
#include <cstdint>

// The fuzzed entry points, shared by the libFuzzer programs and the corpus replay test.
// Each aborts on a broken invariant; a crash is a finding.
namespace FuzzTargets {

// Once per process: a Qt application object, a scratch config folder, quiet logging, and the
// request layer told the network is unreachable, so no input sends anything.
void initialise();

// Aborts the run: a broken invariant of a target.
[[noreturn]] void fail();

// A quote line over both transports; a kept line then drives a position and the account fold.
int quoteLine(const uint8_t* data, size_t size);
// Bytes of the TCP quote feed, cut into reads by the input itself: the frame reassembler gives the
// same frames for any cut, and every quote line it completes reads whole or not at all.
int quoteFrames(const uint8_t* data, size_t size);
// A JSON document given to objWithDict of every record, then to their arithmetic and texts.
int modelDict(const uint8_t* data, size_t size);

// A reply body through the HTTP decoder into the reply envelope, and the same bytes as the
// enciphered envelope's plain text; both ciphers over the bytes, round trips exact.
int replyEnvelope(const uint8_t* data, size_t size);
// One frame of the account push channel, then its notice payload's link readers.
int pushMessage(const uint8_t* data, size_t size);
// An in-app link and the link helpers it goes through.
int appLink(const uint8_t* data, size_t size);
// A deployment file named by QV_DEPLOY, read by every accessor and the services built on it.
int deployFile(const uint8_t* data, size_t size);
// Bytes of the TCP quote feed cut into frames, every control frame handled by the feed.
int controlFrame(const uint8_t* data, size_t size);
// A start-up reply's quote transport list, the transport chosen and the quote token deciphered.
int socketConfig(const uint8_t* data, size_t size);
// A reply body as the start-up, the region-list and the IP-lookup reply.
int startupReply(const uint8_t* data, size_t size);
// K-line bars of a reply through the full pass and the update after a tick.
int klineBars(const uint8_t* data, size_t size);
// Bytes as the defaults file, the secrets file or a stored line colour, read back and written again.
int storedFiles(const uint8_t* data, size_t size);
// A reply of the object store's token endpoint, and a request signed with what it gave.
int ossCredentials(const uint8_t* data, size_t size);
// A JSON document given to every record type the model fuzzer leaves out.
int recordDict(const uint8_t* data, size_t size);
// Bytes inflated, and deflated and inflated back.
int gzip(const uint8_t* data, size_t size);

} // namespace FuzzTargets
