#include "ChartBitmap.h"

#include <cstring>
#include <string>

// GDI+'s header needs the COM types that WIN32_LEAN_AND_MEAN leaves out of windows.h, first.
// clang-format off
#include <ole2.h>
#include <gdiplus.h>
// clang-format on

#include "GdiObjects.h"

namespace halvane {
namespace {

std::size_t RowBytes(int width) {
    return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
}

// A system library, never one of that name beside the program (a downloaded zip's folder is
// anyone's): from System32 by the loader's own rule where Windows has it (7 with its update, 8 and
// later), else by its full path there (Vista), else, where GDI+ is no file of System32 but a
// side-by-side assembly (XP), by the loader's search.
HMODULE LoadSystemLibrary(const wchar_t* name) {
    constexpr DWORD kSearchSystem32 = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32
    if (const HMODULE module = LoadLibraryExW(name, nullptr, kSearchSystem32)) return module;
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        const std::wstring path = std::wstring(folder, length) + L"\\" + name;
        if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
            return LoadLibraryW(path.c_str());
        }
    }
    return LoadLibraryW(name);
}

// The few GDI+ calls a PNG needs, found in gdiplus.dll when the first PNG is written: linked to the
// program, the library and its start-up would cost every start, for a file few users save.
class GdiPlusLibrary {
public:
    static const GdiPlusLibrary& Loaded() {
        static const GdiPlusLibrary loaded;
        return loaded;
    }

    [[nodiscard]] bool Ready() const { return ready; }

    [[nodiscard]] std::string Png(const ChartBitmap& bitmap) const {
        Gdiplus::GpBitmap* image = nullptr;
        // GDI+ reads the bits through a non-const pointer but does not write them.
        auto* bits = const_cast<std::uint8_t*>(bitmap.bits.data());
        if (createFromDib(reinterpret_cast<const BITMAPINFO*>(&bitmap.header), bits, &image) !=
                Gdiplus::Ok ||
            image == nullptr) {
            return {};
        }
        std::string bytes;
        IStream* stream = nullptr;
        if (createStream(nullptr, TRUE, &stream) == S_OK && stream != nullptr) {
            if (save(image, stream, &pngEncoder, nullptr) == Gdiplus::Ok) bytes = ReadAll(*stream);
            stream->Release();
        }
        dispose(image);
        return bytes;
    }

private:
    GdiPlusLibrary() {
        const HMODULE gdiplus = LoadSystemLibrary(L"gdiplus.dll");
        const HMODULE ole32 = LoadSystemLibrary(L"ole32.dll");
        if (gdiplus == nullptr || ole32 == nullptr) return;
        const auto startup = Find<decltype(&Gdiplus::GdiplusStartup)>(gdiplus, "GdiplusStartup");
        const auto encodersSize = Find<decltype(&Gdiplus::DllExports::GdipGetImageEncodersSize)>(
            gdiplus, "GdipGetImageEncodersSize");
        const auto encoders = Find<decltype(&Gdiplus::DllExports::GdipGetImageEncoders)>(
            gdiplus, "GdipGetImageEncoders");
        createFromDib = Find<decltype(createFromDib)>(gdiplus, "GdipCreateBitmapFromGdiDib");
        save = Find<decltype(save)>(gdiplus, "GdipSaveImageToStream");
        dispose = Find<decltype(dispose)>(gdiplus, "GdipDisposeImage");
        createStream = Find<decltype(createStream)>(ole32, "CreateStreamOnHGlobal");
        if (!startup || !encodersSize || !encoders || !createFromDib || !save || !dispose ||
            !createStream) {
            return;
        }
        // Started once for the process and never shut down: the library stays until the process
        // ends, as a save may come at any time.
        Gdiplus::GdiplusStartupInput input{};
        input.GdiplusVersion = 1;
        ULONG_PTR token = 0;
        if (startup(&token, &input, nullptr) != Gdiplus::Ok) return;
        // The encoder is found by its MIME type, as the system lists it.
        UINT count = 0;
        UINT size = 0;
        if (encodersSize(&count, &size) != Gdiplus::Ok || count == 0 || size == 0) return;
        std::vector<std::uint8_t> list(size);
        auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(list.data());
        if (encoders(count, size, codecs) != Gdiplus::Ok) return;
        for (UINT i = 0; i < count; ++i) {
            if (codecs[i].MimeType != nullptr && lstrcmpiW(codecs[i].MimeType, L"image/png") == 0) {
                pngEncoder = codecs[i].Clsid;
                ready = true;
                return;
            }
        }
    }

    template <typename Function>
    static Function Find(HMODULE module, const char* name) {
        // GetProcAddress returns every function as one type; the declaration names the real one.
        return reinterpret_cast<Function>(
            reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    }

    static std::string ReadAll(IStream& stream) {
        ULARGE_INTEGER end{};
        if (stream.Seek(LARGE_INTEGER{}, STREAM_SEEK_CUR, &end) != S_OK) return {};
        if (stream.Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr) != S_OK) return {};
        std::string bytes(static_cast<std::size_t>(end.QuadPart), '\0');
        ULONG read = 0;
        if (stream.Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read) != S_OK ||
            read != bytes.size()) {
            return {};
        }
        return bytes;
    }

    bool ready = false;
    CLSID pngEncoder{};
    decltype(&Gdiplus::DllExports::GdipCreateBitmapFromGdiDib) createFromDib = nullptr;
    decltype(&Gdiplus::DllExports::GdipSaveImageToStream) save = nullptr;
    decltype(&Gdiplus::DllExports::GdipDisposeImage) dispose = nullptr;
    decltype(&CreateStreamOnHGlobal) createStream = nullptr;
};

}  // namespace

std::optional<ChartBitmap> PaintChartBitmap(const ChartScene& scene,
                                            const ChartFontHandles& fonts) {
    const int width = static_cast<int>(scene.width);
    const int height = static_cast<int>(scene.height);
    if (width <= 0 || height <= 0) return std::nullopt;
    ChartBitmap bitmap;
    BITMAPINFOHEADER& header = bitmap.header;
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;  // positive: bottom-up, the layout every reader of CF_DIB takes
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(RowBytes(width) * static_cast<std::size_t>(height));

    void* pixels = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return std::nullopt;
    const UniqueGdiObject section(CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&header),
                                                   DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (section.Get() == nullptr || pixels == nullptr) {
        DeleteDC(dc);
        return std::nullopt;
    }
    {
        const SelectedObject useBitmap(dc, section.Get());
        PaintChartScene(dc, scene, fonts);
        // GDI may still hold drawing back; the bits are read below.
        GdiFlush();
    }
    DeleteDC(dc);
    bitmap.bits.resize(header.biSizeImage);
    std::memcpy(bitmap.bits.data(), pixels, bitmap.bits.size());
    return bitmap;
}

std::string ChartBitmapPng(const ChartBitmap& bitmap) {
    const int width = bitmap.header.biWidth;
    const int height = bitmap.header.biHeight;
    if (width <= 0 || height <= 0 || bitmap.header.biBitCount != 24) return {};
    if (bitmap.bits.size() < RowBytes(width) * static_cast<std::size_t>(height)) return {};
    const GdiPlusLibrary& gdiplus = GdiPlusLibrary::Loaded();
    return gdiplus.Ready() ? gdiplus.Png(bitmap) : std::string();
}

}  // namespace halvane
