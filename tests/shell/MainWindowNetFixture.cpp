// The broker-backed fixture of the network tests, compiled into this test program too.
#include "net/NetFixture.cpp"
