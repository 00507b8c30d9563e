#pragma once
#include "ui/LTBaseView.h"

#include <functional>

class LTPushButton;
class LTSubBase;
class WQLabel;
class WQTextField;

// A titled value box with a plus and a minus button. It keeps no number: it shows the host's text,
// reports clicks and edits, and shows the error state the host sets. Its colours do not follow
// theme changes.
class PLSubView final : public LTBaseView {
    Q_OBJECT
public:
    explicit PLSubView(const QRectF& frame, QWidget* parent = nullptr);

    void setTip(const QString& tip);
    const QString& tip() const { return m_tip; }
    void setContent(const QString& content);
    const QString& content() const { return m_content; }
    void setDisableAll(bool disable);
    bool disableAll() const { return m_disableAll; }
    void setDisableAdd(bool disable);
    void setDisableSub(bool disable);
    void setFromHoldRecord(bool fromHoldRecord);
    bool fromHoldRecord() const { return m_fromHoldRecord; }
    bool canNotDeal = false;  // kept for the host

    std::function<void(bool add)> addSubBlock;
    std::function<void(bool editing, const QString& text)> editBlock;

    LTPushButton* tipLab = nullptr;
    QWidget* bgv = nullptr;
    WQTextField* cvLab = nullptr;
    LTPushButton* addBtn = nullptr;
    LTPushButton* subBtn = nullptr;

    void configErrorMin(bool belowMin, bool aboveMax);
    void addAction();
    void subAction();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_tip, m_content;
    bool m_disableAll = false;
    bool m_fromHoldRecord = false;
    double m_vw = 0, m_vh = 0;
};
