// Everything of COM and OLE Automation in one include.
#pragma once

#include <objbase.h>
#include <objidl.h>
#include <oaidl.h>
#include <oleauto.h>
