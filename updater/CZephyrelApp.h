#pragma once

// The updater's application object: shows the updater dialog and ends with it.
class CZephyrelApp
{
public:
    int InitInstance();
};
