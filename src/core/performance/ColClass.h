#pragma once

// The queue of recently received notes that the note monitor shows.
class ColClass
{
};
