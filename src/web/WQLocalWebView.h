#pragma once
#include <QRectF>
#include <QWebEngineView>

// A web view for one HTML file on the local disk: no standard parameters, no page script bridge,
// no owner callbacks. The page reads nothing from the disk but its own file; in-app links go to
// the link handler, alerts are only logged, confirmations are answered yes and prompts with no text.
class WQLocalWebView final : public QWebEngineView {
    Q_OBJECT
public:
    explicit WQLocalWebView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr bool isFlipped() { return true; }

    QString fileUrl() const { return m_fileUrl; }
    // Stores the path and, when it is not empty, loads the file.
    void setFileUrl(const QString& path);

private:
    QString m_fileUrl;
};
