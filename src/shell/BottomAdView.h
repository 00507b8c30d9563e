#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTSubBase.h"

#include <QHash>
#include <QList>
#include <QRectF>

#include <memory>

class LTPushButton;
class NoticeListMo;

// The one-line ticker of broker notices in the status bar: one notice at a time, the next one
// scrolling in from below every 5 seconds, the list reloaded every 60 seconds, at login and on a
// language change; a click opens the notice's page.
class BottomAdView final : public LTSubBase {
    Q_OBJECT
public:
    static constexpr double kShowSeconds = 5.0;
    static constexpr double kScrollSeconds = 0.5;
    static constexpr qint64 kReloadSeconds = 60;

    explicit BottomAdView(const QRectF& frame, QWidget* parent = nullptr);
    ~BottomAdView() override;

    QList<std::shared_ptr<NoticeListMo>> list;
    LTPushButton* curLab = nullptr;
    LTPushButton* nextLab = nullptr;
    qint64 curIdx = 0;
    qint64 nextIdx = 0;
    std::shared_ptr<NoticeListMo> curMo;
    bool isFirst = true;
    qint64 timeNum = 0;

    void reqNoticeList();
    void reloadData();
    void pollAdAnimation();
    void animateCompelete();
    void bindLabDataWithMo(const std::shared_ptr<NoticeListMo>& mo, LTPushButton* lab);
    void tapLab(QWidget* sender);
    // The notice a button shows now (null before any).
    std::shared_ptr<NoticeListMo> noticeOf(const LTPushButton* lab) const { return m_bound.value(lab); }

    // "  <title>:<text> ", a space standing in for an empty title or text.
    static QString noticeText(const NoticeListMo& mo);

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initData();
    void createView();
    QRectF shownFrame() const;
    // Both notices at once, the shown one `scrolled` (0 to 1) of a height up, the next right below it.
    void placeLabs(double scrolled);

    QHash<const LTPushButton*, std::shared_ptr<NoticeListMo>> m_bound;
    double m_scrolled = 0;
    ReplyGuard m_listGuard;
};
