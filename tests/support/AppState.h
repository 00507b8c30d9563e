#pragma once

// Puts every app-wide state back as at a fresh start of a test program, so a test passes the same
// alone, after any other test and in any order.
namespace TestSupport {

// Fresh folders and stores, the offline deployment, the system clock, no pending delayed calls, the
// notification record off and empty, no quote feed nor push channel running, nobody logged in (user
// id cache, trade token), no chosen hosts and a fresh count of region-list fetches, no windows open
// nor recorded, the pointer out of every window, and a fresh hub, theme and text tables at their
// next use. The main of every test program calls it before each test.
void resetAppState();
// Only the fresh folders, for the program's start before the application object exists.
void makeFreshTestFolders();

} // namespace TestSupport
