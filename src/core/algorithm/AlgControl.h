#pragma once

// The algorithm drawing and structure object.
class AlgControl
{
};
