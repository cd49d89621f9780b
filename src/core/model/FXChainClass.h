#pragma once

// The edit buffer of one FX chain context.
class FXChainClass
{
};
