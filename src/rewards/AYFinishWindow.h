#pragma once
#include "ui/BaseWindow.h"

#include <QList>

#include <functional>
#include <memory>

class AYFQuanItem;
class AYFinishMO;
class LTBaseIV;
class LTPushButton;
class LTSubBase;
class QScrollArea;
class WQLabel;

// What finishing the questionnaire (or a later step of it) granted: one tile per reward under a
// heading and a subtitle that depends on the step, and a button to the deposit tab. At most one is
// open; a show while it is open replaces its rewards.
class AYFinishWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit AYFinishWindow(const QRectF& contentRect);

    // Opens the window (or refills the open one). The closure runs once, when the window closes.
    static void showWindow(const QList<std::shared_ptr<AYFinishMO>>& list, quint64 type, const QString& subUrl,
                           std::function<void()> shutBlock);
    static void showWindow(const QList<std::shared_ptr<AYFinishMO>>& list) { showWindow(list, 6, QString(), nullptr); }
    static AYFinishWindow* getTipWindow();
    static AYFinishWindow* curAYFinishWindow() { return getTipWindow(); }
    static void shutWindow();

    bool testPlanType = false;
    QList<std::shared_ptr<AYFinishMO>> list;
    quint64 typ = 6;
    QString subUrl;
    std::function<void()> shutBlock;

    void hideAction() override;
    void otherHide();
    void btnAction();
    void lookDreamNumDetails();
    void configText();
    void configMO();
    void configNos();
    void configVH();
    void changeLanguage() override;
    void changeThemeColor() override;

    QScrollArea* scView() const { return m_scView; }
    LTSubBase* docView() const { return m_docView; }
    LTPushButton* titLab() const { return m_titLab; }
    WQLabel* subLab() const { return m_subLab; }
    LTPushButton* subBtn() const { return m_subBtn; }
    LTSubBase* hline() const { return m_hline; }
    LTSubBase* bgView() const { return m_bgView; }
    LTPushButton* btn() const { return m_btn; }
    // The content height of the last layout.
    double contentHeight() const { return m_contentHeight; }

private:
    void createSubs();

    double m_vw = 0, m_vh = 0, m_cvx = 30, m_cvw = 0;
    double m_contentHeight = 0;
    QScrollArea* m_scView = nullptr;
    LTSubBase* m_docView = nullptr;
    LTBaseIV* m_iconIV = nullptr;
    LTPushButton* m_titLab = nullptr;
    WQLabel* m_subLab = nullptr;
    LTPushButton* m_subBtn = nullptr;
    LTSubBase* m_hline = nullptr;
    LTSubBase* m_bgView = nullptr;
    LTPushButton* m_btn = nullptr;
};
