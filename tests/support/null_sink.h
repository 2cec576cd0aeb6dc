// A private PulseAudio server whose only output is a null sink, and a
// recording of everything played to it, for tests that must hear the voice
// on a machine without a sound card. Starts nothing (and says why) when
// pulseaudio or parec is missing. Everything started here ends with it.
#pragma once

#include <cstring>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtGlobal>

class TNullSink {
public:
    static constexpr int Rate = 22050;

    ~TNullSink()
    {
        StopRecording();
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(3000);
        }
    }

    // Empty when the server runs and this process plays to it; else the reason it does not.
    QString Start()
    {
        for (const char* tool : {"pulseaudio", "parec"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                return QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
            }
        }
        // Its own folders: the server keeps state and a cookie under HOME, and
        // refuses to share a runtime folder with a server already running.
        const QString root = m_folder.path();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH",
                                 "PULSE_STATE_PATH", "XDG_CONFIG_HOME"}) {
            qputenv(name, root.toUtf8());
        }
        qputenv("PULSE_SERVER", ("unix:" + Socket()).toUtf8());
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(
            QStringLiteral("pulseaudio"),
            {"--daemonize=no", "--exit-idle-time=-1", "--system=false", "-n",
             "--use-pid-file=false", "--log-target=stderr", "-L",
             "module-native-protocol-unix auth-anonymous=1 socket=" + Socket(), "-L",
             QStringLiteral("module-null-sink sink_name=probe rate=%1 channels=1").arg(Rate)});
        for (int tries = 0; tries < 100 && !QFile::exists(Socket()); ++tries) {
            if (m_server.state() == QProcess::NotRunning) {
                return "pulseaudio did not start: " + QString::fromLocal8Bit(m_server.readAll());
            }
            QThread::msleep(50);
        }
        return QFile::exists(Socket()) ? QString() : QStringLiteral("pulseaudio did not start");
    }

    bool StartRecording()
    {
        m_parec.start(QStringLiteral("parec"),
                      {"--device=probe.monitor", "--format=s16le", "--channels=1",
                       QStringLiteral("--rate=%1").arg(Rate), "--latency-msec=20", "--raw"});
        // Recording only once the first samples arrive: what plays before is lost.
        return m_parec.waitForStarted(3000) && m_parec.waitForReadyRead(3000);
    }

    // Mono 16-bit samples at Rate, everything played since StartRecording.
    QList<qint16> StopRecording()
    {
        if (m_parec.state() == QProcess::NotRunning) {
            return {};
        }
        m_parec.terminate();
        m_parec.waitForFinished(3000);
        const QByteArray bytes = m_parec.readAllStandardOutput();
        QList<qint16> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.constData(), std::size_t(samples.size()) * 2);
        return samples;
    }

private:
    QString Socket() const { return m_folder.filePath(QStringLiteral("native")); }

    QTemporaryDir m_folder;
    QProcess m_server;
    QProcess m_parec;
};
