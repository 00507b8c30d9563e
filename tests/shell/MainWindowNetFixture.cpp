// The broker-backed fixtures of the network tests, compiled into this test program too.
#include "net/NetFixture.cpp"
#include "net/QuoteFeedFixture.cpp"
