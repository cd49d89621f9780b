#pragma once

// The chord player of the virtual piano and the computer-keyboard piano.
class ChordClass
{
};
