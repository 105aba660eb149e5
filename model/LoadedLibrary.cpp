#include "LoadedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

LoadedLibrary::LoadedLibrary(const char* file, Failure fail) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), fail_(fail)
{
    if (handle_ == nullptr) {
        const char* why = dlerror();
        Fail(why ? why : file);
    }
}

LoadedLibrary::~LoadedLibrary()
{
    if (handle_ != nullptr) dlclose(handle_);
}

void* LoadedLibrary::Address(const char* name) const
{
    dlerror();
    void* symbol = dlsym(handle_, name);
    if (symbol == nullptr) {
        const char* why = dlerror();
        Fail(why ? why : name);
    }
    return symbol;
}

void LoadedLibrary::Fail(const std::string& reason) const
{
    // The reason is a copy: unloading the library may free the loader's
    // message before the error is caught.
    fail_(reason);
    throw std::logic_error("the failure function for a library returned: " + reason);
}
