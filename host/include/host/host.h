// Everything a plug-in needs of the host: every host interface with its wrappers, and the
// plug-in contract.
#pragma once

#include <host/interfaces.h>

#include <host/appearance.h>
#include <host/application.h>
#include <host/command_bars.h>
#include <host/document.h>
#include <host/object_data.h>
#include <host/page.h>
#include <host/plugin.h>
#include <host/shape.h>
#include <host/shape_range.h>
#include <host/text.h>

// The wrappers need every interface complete, so they come last.
#include <host/inline/appearance.inl>
#include <host/inline/application.inl>
#include <host/inline/command_bars.inl>
#include <host/inline/document.inl>
#include <host/inline/object_data.inl>
#include <host/inline/page.inl>
#include <host/inline/shape.inl>
#include <host/inline/shape_range.inl>
#include <host/inline/text.inl>
