#include "platform/WebRendering.h"

#include <QCoreApplication>
#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QString>
#include <QStringList>

#include <cstdio>

// Qt's own setter of the context that OpenGL users share (exported by Qt Gui, declared only in its
// private headers).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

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

namespace {

bool s_softwareBeforeApplication = false;

bool userChoseSceneGraph()
{
    return qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
}

} // namespace

bool hasGraphicsDevice(const QString& devFolder)
{
    const QDir dri(devFolder + QStringLiteral("/dri"));
    if (!dri.entryList({QStringLiteral("card*"), QStringLiteral("renderD*")}, QDir::System | QDir::Files).isEmpty())
        return true;
    return !QDir(devFolder).entryList({QStringLiteral("nvidia[0-9]*")}, QDir::System | QDir::Files).isEmpty();
}

bool prepareBeforeApplication()
{
    if (!userChoseSceneGraph() && !hasGraphicsDevice(QStringLiteral("/dev"))) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // As the application starts, the web engine makes the OpenGL context its pages would share
        // unless one is set already: a context that is never created stands in for it, so that none
        // is made. Nothing draws through OpenGL once the software drawing is chosen.
        static QOpenGLContext* const kNeverCreated = new QOpenGLContext;
        qt_gl_set_global_share_context(kNeverCreated);
        // Nor does the X11 platform load its OpenGL support, which would make a test context when
        // the web engine asks whether OpenGL may run on several threads.
        if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
        s_softwareBeforeApplication = true;
        return true;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return false;
}

bool chooseForThisMachine()
{
    if (s_softwareBeforeApplication) {
        // Set again: the web engine's own start-up may have asked for OpenGL in the meantime.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        std::fprintf(stderr, "web views: drawn in software (no graphics device)\n");
        return true;
    }
    if (userChoseSceneGraph()) return false;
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
