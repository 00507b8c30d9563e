#include "net/WQSocketPushServer.h"

WQSocketPushServer& WQSocketPushServer::sharedSocketServe()
{
    static WQSocketPushServer instance;
    return instance;
}

void WQSocketPushServer::connectSocket() {}
void WQSocketPushServer::cutOffSocket() {}
