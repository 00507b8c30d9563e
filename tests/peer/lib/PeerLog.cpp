/*
 * Defines the one logging category that the peer's code writes to.
 */
#include "PeerLog.h"

Q_LOGGING_CATEGORY(lcPeer, "qv.peer")
