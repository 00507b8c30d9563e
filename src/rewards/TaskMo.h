#pragma once
#include "model/LTBaseMO.h"

// One tab of the task centre ("api/user/task/taskNewTab").
class TaskTabMo final : public LTModel<TaskTabMo> {
public:
    static const LTModelFields& fields();

    QString tabName;
    QString tabValue;        // the tab's task type: sent as "type", key of its cached list
    double expireDate = 0;   // ms since 1970; 0 or less: none
    bool isRed = false;
    bool rechargeStatus = false;
    bool reminder = false;
    bool frameMark = false;

    // The main-task tab: the value read as an integer is 4 ("04" too).
    bool isMainTask() const;
    // "LSK_11_8" followed by the deadline, or empty.
    QString timeFtm() const;
};

// One level of a task list: the root of a list reply, a task row of infoList, a sub-step of
// combinationList.
class TaskMo final : public LTModel<TaskMo> {
public:
    static const LTModelFields& fields();

    QString ID;
    qint64 type = 0;
    qint64 taskType = 0;
    double expireDate = 0;
    QString creditAmount;
    QList<std::shared_ptr<TaskMo>> infoList;
    qint64 taskStatus = 0;  // 0 done, not claimed; 1 in progress; 2 claimed; 3 not yet open
    QString taskName;
    QString rewardValue;
    qint64 receiveType = 0;  // 1: paid in dream numbers
    QString receiveBuryingPoint;
    QString clickBuryingPoint;
    QString pcLinkUrl;
    QString h5Title;
    QString iconImages;
    double completeValue = 0;
    double completedValue = 0;
    bool showBarFlag = false;
    qint64 showType = 0;  // 2: the row lists its sub-steps
    QList<std::shared_ptr<TaskMo>> combinationList;
    QString linkUrl;
    qint64 linkType = 0;
    qint64 taskCategory = 0;
    QString taskCode;
    bool lastLevelFlag = false;

    QString creditFtm() const;
    bool dreamNumType() const { return receiveType == 1; }
    bool showStep() const { return showBarFlag && taskStatus != 2; }
    bool showStepList() const { return taskStatus != 2 && showType == 2; }
};
