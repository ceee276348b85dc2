// The 44 sounds: short OGG Vorbis tones, a semitone apart in the order of their ids, so each
// sound is told apart by ear. Fixed encoder settings and stream serials keep the bytes the
// same on every run.
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <vector>

#include "Generateur.h"
#include "Inventaire.h"

namespace {

constexpr int frequence = 22050;
constexpr double duree = 0.15;  // seconds

void ajoutePage(std::vector<unsigned char>& sortie, const ogg_page& page) {
    sortie.insert(sortie.end(), page.header, page.header + page.header_len);
    sortie.insert(sortie.end(), page.body, page.body + page.body_len);
}

// Encodes one mono tone and appends the whole Ogg stream to sortie. The pitch is 220 Hz raised by
// id semitones: id 0 gives 220 Hz, id 12 gives 440 Hz.
bool encoder(int id, std::vector<unsigned char>& sortie) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, frequence, 0.1f) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The id is part of the serial, so each sound has its own serial and keeps it from run to run.
    ogg_stream_init(&os, 0x4A450000 + id);

    ogg_packet entete, commentaire, codes;
    vorbis_analysis_headerout(&vd, &vc, &entete, &commentaire, &codes);
    // A decoder needs the three headers first and in this order. The flush below closes their last
    // page, so that audio starts on a new one.
    ogg_stream_packetin(&os, &entete);
    ogg_stream_packetin(&os, &commentaire);
    ogg_stream_packetin(&os, &codes);
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) ajoutePage(sortie, page);

    // A tone with a short rise and a fall, so it does not click.
    const double hz = 220.0 * std::pow(2.0, id / 12.0);
    // 22050 * 0.15 is 3307.5, cut to 3307 samples.
    const int n = (int)(frequence * duree);
    float** tampon = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i) {
        const double t = (double)i / frequence;
        // The gain climbs over the first 200 samples and falls over the last 1500: it is 0.5 at
        // sample 100, 1 from 200 to 1807, and 1/1500 at the last one.
        const double enveloppe = std::fmin(1.0, std::fmin(i / 200.0, (n - i) / 1500.0));
        tampon[0][i] = (float)(0.4 * enveloppe * std::sin(2 * M_PI * hz * t));
    }
    vorbis_analysis_wrote(&vd, n);
    // A count of 0 declares the end of the input. Without it the last packet would not carry the
    // end-of-stream mark that sets fin below.
    vorbis_analysis_wrote(&vd, 0);

    bool fin = false;
    while (!fin && vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        ogg_packet paquet;
        while (vorbis_bitrate_flushpacket(&vd, &paquet)) {
            ogg_stream_packetin(&os, &paquet);
            while (!fin && ogg_stream_pageout(&os, &page)) {
                ajoutePage(sortie, page);
                fin = ogg_page_eos(&page);
            }
        }
    }
    while (ogg_stream_flush(&os, &page)) ajoutePage(sortie, page);

    // vd refers to vi, and vb to vd, so they are released in the reverse order of their setup.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return true;
}

}  // namespace

std::string ecrireSons(const std::string& racine) {
    const std::vector<std::string>& sons = inventaire::sons();
    for (size_t id = 0; id < sons.size(); ++id) {
        const std::string chemin = racine + "/data/sound/" + sons[id] + ".ogg";
        std::vector<unsigned char> octets;
        // Stops at the first failure and returns that path; the empty string means all were
        // written.
        if (!encoder((int)id, octets) || !ecrireFichier(chemin, octets)) return chemin;
    }
    return "";
}
