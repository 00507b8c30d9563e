#pragma once

// Gives the memory the allocator keeps after large teardowns back to the system.
//
// The C allocator keeps freed heap for reuse: after a logout, a language or theme change (every
// screen rebuilt, many small blocks freed between ones still in use) tens of MB stay resident though
// nothing uses them. returnSoon() gives back every whole free page of every arena a moment later,
// once the deferred deletions of the change have run; several calls within that moment give back once.
namespace FreedMemory {

void returnSoon();
// Gives them back now.
void returnNow();

} // namespace FreedMemory
