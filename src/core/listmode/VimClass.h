#pragma once

// The spoken list-mode controller.
class VimClass
{
};
