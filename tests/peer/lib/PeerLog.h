#pragma once
#include <QLoggingCategory>

// The peer's log lines: listeners, refused requests. Never parameters, bodies or keys.
Q_DECLARE_LOGGING_CATEGORY(lcPeer)
