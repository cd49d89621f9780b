#include "core/model/FXChainTestBase.h"

#include "fx/FXFunctionDefinitions.h"
#include "params/ParamDomain.h"

namespace {

// The four function generators of the chain being edited, changed through their domain.
class FXFunctionDomain : public FXChainTestBase
{
protected:
    void SetUp() override
    {
        FXChainTestBase::SetUp();
        New_FXModule::QMS_FXF = {};
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_LAYER = 7;
        Declaration_Module::VyxChain[kContext] = &chain_;
        ObjectModule::Cur_Chain = kContext;
        sentParams();
    }

    static constexpr int kContext = 7;  // the chain of layer 7
    ParamDomain &domain() { return *ParamDomain::Find(703); }
    FXChainClass chain_;
};

}  // namespace

// Each control writes its own generator's byte and sends it as SEG 2, INS k: function 35 + 4k
// (PAG 0), input a 36 + 4k (PAG 1), input b 37 + 4k (PAG 2), on the layer's chain (DOM 8, LAY 7).
TEST_F(FXFunctionDomain, EachControlWritesAndSendsItsOwnGenerator)
{
    struct Case
    {
        int number, value, byte, ins, pag;
    };
    const Case cases[] = {
        { 112, 140, 36, 0, 1 },
        { 116, 200, 37, 0, 2 },
        { 120, 5, 35, 0, 0 },
        { 113, 133, 40, 1, 1 },
        { 117, 251, 41, 1, 2 },
        { 121, 69, 39, 1, 0 },
        { 115, 7, 48, 3, 1 },
        { 119, 9, 49, 3, 2 },
        { 123, 1, 47, 3, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_TRUE(domain().Change(domain().At(kContext, 0), c.number, c.value));
        EXPECT_EQ(New_FXModule::QMS_FXF[size_t(c.number)], c.value);
        EXPECT_EQ(domain().Value({ .chain = kContext }, c.number), c.value);
        EXPECT_EQ(uchar(chain_.DAT_C[c.byte]), c.value & 0xFF);
        const int sent = c.value + 8192;
        EXPECT_EQ(sentParam(), (std::vector<int> { 2, 8, 7, 2, c.ins, c.pag, sent / 128, sent % 128 }));
    }
}

// A function type past 69 or an input past 998 is refused: nothing kept, written or sent.
TEST_F(FXFunctionDomain, RefusesValuesOutsideTheRange)
{
    for (const auto &[number, value] :
        { std::pair { 120, 70 }, std::pair { 112, 999 }, std::pair { 116, -1 } }) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(domain().Change(domain().At(kContext, 0), number, value));
        EXPECT_EQ(New_FXModule::QMS_FXF[size_t(number)], 0);
    }
    EXPECT_EQ(chain_.DAT_C.mid(35, 16), QByteArray(16, '\0'));
    EXPECT_TRUE(sentParams().empty());
}

// Without a chain being edited the value is kept for the page, and nothing goes out.
TEST_F(FXFunctionDomain, WithoutAChainKeepsTheValueOnly)
{
    Declaration_Module::VyxChain[kContext] = nullptr;
    EXPECT_TRUE(domain().Change(domain().At(kContext, 0), 118, 150));
    EXPECT_EQ(New_FXModule::QMS_FXF[118], 150);
    EXPECT_TRUE(sentParams().empty());
}

// A base block's generators fill the page's values: function k from bytes 35-37 + 4k.
TEST(FXFunctionLoad, TakesTheGeneratorsOfABaseBlock)
{
    New_FXModule::QMS_FXF = {};
    QByteArray base(60, '\0');
    const char generators[] = { 11, 12, 13, 0, 21, 22, 23, 0, 31, 32, 33, 0, 41, 42, 43, 0 };
    base.replace(35, 16, QByteArray(generators, 16));
    New_FXModule::APL_FXFUN(base);
    const int expected[12] = { 12, 22, 32, 42, 13, 23, 33, 43, 11, 21, 31, 41 };
    for (int n = 112; n <= 123; ++n)
        EXPECT_EQ(New_FXModule::QMS_FXF[size_t(n)], expected[n - 112]) << n;

    // A block that ends inside function 2 leaves the rest as it was.
    New_FXModule::APL_FXFUN(QByteArray(40, char(99)));
    EXPECT_EQ(New_FXModule::QMS_FXF[120], 99);
    EXPECT_EQ(New_FXModule::QMS_FXF[121], 99);
    EXPECT_EQ(New_FXModule::QMS_FXF[117], 23);
}
