#include "platform/WebRendering.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace WebRendering {

bool isSoftwareRenderer(const QString& glRenderer, bool contextMade)
{
    if (!contextMade) return true;
    // Mesa's rasterisers name themselves in GL_RENDERER.
    static const QStringList kSoftware = {QStringLiteral("llvmpipe"), QStringLiteral("softpipe"),
                                          QStringLiteral("swrast"), QStringLiteral("software rasterizer")};
    for (const QString& name : kSoftware)
        if (glRenderer.contains(name, Qt::CaseInsensitive)) return true;
    return false;
}

bool chooseForThisMachine()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) return false;
    QString renderer;
    bool made = false;
    {
        QOpenGLContext context;
        QOffscreenSurface surface;
        surface.create();
        if (context.create() && context.makeCurrent(&surface)) {
            made = true;
            if (const auto* text = context.functions()->glGetString(GL_RENDERER))
                renderer = QString::fromLatin1(reinterpret_cast<const char*>(text));
            context.doneCurrent();
        }
    }
    if (!isSoftwareRenderer(renderer, made)) return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    std::fprintf(stderr, "web views: drawn in software (OpenGL renderer: %s)\n",
                 made ? qUtf8Printable(renderer) : "none");
    return true;
}

} // namespace WebRendering
