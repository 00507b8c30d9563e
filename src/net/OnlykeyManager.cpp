#include "net/OnlykeyManager.h"

OnlykeyManager& OnlykeyManager::sharedData()
{
    static OnlykeyManager instance;
    return instance;
}

void OnlykeyManager::insertRTC(const QString&) {}
void OnlykeyManager::sendRTC_Def() {}
void OnlykeyManager::sendRTC_UpdateOnlykeys() {}
