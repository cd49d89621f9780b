#include <gtest/gtest.h>

#include "core/protocol/EditProtocolFixture.h"
#include "listmode/VimClass.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"

namespace {

constexpr int kMasterDomain = 4;
constexpr int kSetupDomain = 11;

class VimRequests : public EditProtocolFixture
{
protected:
    int count(const QList<QByteArray> &sent, const QByteArray &request) const
    {
        return int(sent.count(request));
    }
    VimClass vim;  // no window: the lists are absent and the requests still go out
};

// Choosing a mode or a group that shows instrument data asks for it afresh every time.
TEST_F(VimRequests, MasterAndSetupDataAreAskedForEachTime)
{
    const QByteArray masterMidi = DumpReq_Module::Request_Message(0, kMasterDomain, 0, 0, 0);
    const QByteArray masterFx = DumpReq_Module::Request_Message(0, kMasterDomain, 0, 1, 0);
    const QByteArray setupFx = DumpReq_Module::Request_Message(0, kSetupDomain, 0, 1, 0);
    takeSysex();

    vim.CHANGE_MODE(QStringLiteral("Midi Config"));
    vim.CHANGE_MODE(QStringLiteral("Midi Config"));
    vim.CHANGE_MODE(QStringLiteral("Master Config"));
    QList<QByteArray> sent = takeSysex();
    EXPECT_EQ(count(sent, masterMidi), 3);
    EXPECT_EQ(count(sent, masterFx), 0);

    vim.CHANGE_MODE(QStringLiteral("Effect Config"));
    vim.CHANGE_MODE(QStringLiteral("EQ + Compressor"));
    sent = takeSysex();
    EXPECT_EQ(count(sent, masterFx), 2);

    vim.Z_TREE(2, QStringLiteral("Setup FX"));
    vim.Z_TREE(2, QStringLiteral("Setup Common"));
    sent = takeSysex();
    EXPECT_EQ(count(sent, setupFx), 1);
    EXPECT_EQ(sent.size(), 1);
}

// After each of these requests the next parameter message carries its full address again.
TEST_F(VimRequests, EachRequestMakesTheNextMessageCarryItsFullAddress)
{
    const struct
    {
        int level;
        const char *row;
    } cases[] = {
        { 0, "Midi Config" },
        { 0, "Master Config" },
        { 0, "Effect Config" },
        { 0, "EQ + Compressor" },
        { 2, "Setup FX" },
    };
    for (const auto &c : cases) {
        NRPN_Module::NRPN_1 = kMasterDomain;
        vim.Z_TREE(c.level, QLatin1String(c.row));
        EXPECT_EQ(NRPN_Module::NRPN_1, 0) << c.row;
    }
}

}  // namespace
