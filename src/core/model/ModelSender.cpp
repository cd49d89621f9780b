#include "ModelSender.h"

#include "app/Diagnostics.h"

namespace {

// Stands in while no sender is installed: nothing reaches the instrument, and the log says so.
class SilentModelSender final : public ModelSender
{
public:
    void Send_NRPN_Any(const Parameter &) override { dropped("parameter"); }
    bool Send_NRPN_Qrn(qint64, qint64, qint64) override { return dropped("organ parameter"); }
    void Send_NRPN_Setup_Zone(qint64, qint64, qint64, qint64) override { dropped("setup zone parameter"); }
    void Send_NRPN_SetB(qint64, qint64, qint64, qint64) override { dropped("setup base parameter"); }
    void Send_NRPN_SetFX(qint64, qint64, qint64, qint64) override { dropped("setup FX parameter"); }
    void Send_NRPN_MstComm(qint64, qint64) override { dropped("master parameter"); }
    void Send_NRPN_MstMIDI(qint64, qint64) override { dropped("master MIDI parameter"); }
    bool Send_NRPN_MstEQ(qint64, qint64) override { return dropped("master EQ parameter"); }
    bool Send_NRPN_MstCOMP(qint64, qint64) override { return dropped("master compressor parameter"); }
    bool Send_NRPN_MstCERoute(qint64, qint64) override { return dropped("master routing parameter"); }
    void Send_NRPN_MstFX(qint64, qint64, qint64, qint64) override { dropped("master FX parameter"); }
    void ASK_PROGRAM_LAYER(qint64, qint64, qint64) override { dropped("layer request"); }
    void ASK_PROGRAM_Qrn(qint64, qint64) override { dropped("organ request"); }
    void ASK_PROGRAM_VPT(qint64, qint64) override { dropped("virtual parameter table request"); }
    void ASK_SETUP_ZONE(qint64, qint64) override { dropped("setup zone request"); }
    void Send_sysex(bool, const QByteArray &) override { dropped("SysEx message"); }
    void NewSpool() override { dropped("send queue"); }
    // Reporting no spool lets a caller such as NamedImage::SpoolWrite skip registering an
    // acknowledgement action.
    bool HasSpool() const override { return false; }
    void Spool_Add(const QByteArray &, const QString &, qint64) override { dropped("queued message"); }
    // The action is discarded, not run: nothing was sent, so no acknowledgement can come and
    // nothing may be recorded as stored.
    void WhenLastAcknowledged(std::function<void()>) override { }
    void StartSpool() override { }
    bool HasObjectTransfer() const override { return false; }
    void SPOOL_OBJECT(const QByteArray &, const QByteArray &, qint64, qint64, const QString &) override
    {
        dropped("object write");
    }

private:
    // Returns false so that the overrides with a bool result can log and report "not sent" in one
    // expression.
    static bool dropped(const char *what)
    {
        Diagnostics::log(QStringLiteral("no sender installed: %1 not sent").arg(QLatin1String(what)));
        return false;
    }
};

// A static object, so the pointer below has a valid target from the start and install() can return
// to it at any time.
SilentModelSender silent;
ModelSender *installed = &silent;

}  // namespace

ModelSender &ModelSender::current()
{
    return *installed;
}

void ModelSender::install(ModelSender *sender)
{
    // Only the pointer is kept and the previous sender is not deleted; an installed sender must
    // outlive its use or be replaced first.
    installed = sender ? sender : &silent;
}
